/*
 * Copies a model's band limits from its reference row into a BandValues; the offset limit is set
 * for every code, and the rest only when the row exists and has band values.
 */
#include "core/band_values.h"

#include "core/reference_tables.h"

namespace zr {

void applyModelBand(int modelCode, BandValues& band) {
    band.maxOffsetMHz = 69.95f;
    const ModelRow* row = modelRow(modelCode);
    if (!row || !row->band) return;
    const ModelBand& b = *row->band;
    band.bandLowMHz = b.bandLowMHz;
    band.bandHighMHz = b.bandHighMHz;
    band.pvfoLimitLowMHz = b.pvfoLimitLowMHz;
    band.pvfoLimitHighMHz = b.pvfoLimitHighMHz;
    // The current Program VFO range starts as the model's whole permitted range.
    band.pvfoLowMHz = b.pvfoLimitLowMHz;
    band.pvfoHighMHz = b.pvfoLimitHighMHz;
    band.defaultFreqMHz = b.defaultFreqMHz;
    band.bandLabel = b.bandLabel;
}

}  // namespace zr
