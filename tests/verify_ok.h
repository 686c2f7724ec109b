// Checks that an open or save succeeded; a failure shows the reason it carries.
#pragma once

#include <QTest>

#include "store/io_result.h"

#define ZR_VERIFY_OK(expression)                                \
    do {                                                        \
        const zr::IoResult zrResult_ = (expression);            \
        QVERIFY2(zrResult_.ok(), qPrintable(zrResult_.text())); \
    } while (false)
