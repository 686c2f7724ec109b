// Marks a text of a plain C++ table as one the desktop program shows in the user's language. The
// text itself stays as it is (core has no Qt); the translation tools collect the marked texts
// under the given context, and the windows translate them where they turn them into Qt text.
#pragma once

#define ZR_TR_NOOP(context, text) text
