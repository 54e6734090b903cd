// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of one analysis as far as they have run, and the rules that
// follow from them for every front end: step 1 opens the Basic Run; the
// Basic Run opens steps 3 and 3a, the life table and the bootstrap; after
// step 3, step 3a or the life table the bootstrap takes the same samples:
// those of the companion's file no. 11 after step 3 or 3a, those Kolmar
// draws itself for the life table and the consumption after the life table
// (with eggs, so that step 3a ran on its own file 10A); the last of them
// decides. P(x) opens with the first file 10 or 10A read. The projection is
// offered after the life table, until step 3 or 3a reads a companion file
// (whose ψ is then the cohort's) and the life table runs again.
#pragma once

#include "bootstrap/same_samples.h"

namespace kolmar::session {

enum class BootSamples {
    Own,       // own samples: B and n drawn by the bootstrap
    File11,    // the life table's samples of file no. 11
    LifeTable, // Kolmar's own draws for the life table and the consumption
};

class StepState {
public:
    void dataFileOpened() { dataFileOpen_ = true; }
    void basicRunDone() { basicRunDone_ = true; }
    // Step 3 or 3a read the companion's file.
    void stepRead()
    {
        stepRead_ = true;
        lifeTableLast_ = false;
        projectionOffered_ = false;
    }
    // The life table was computed; `withStep3a`: step 3a ran on its file 10A.
    void lifeTableRead(bool withStep3a)
    {
        lifeTableRead_ = true;
        lifeTableLast_ = withStep3a;
        stepRead_ = stepRead_ || withStep3a;
        projectionOffered_ = true;
    }
    void bootstrapDone() { bootstrapDone_ = true; }

    bool dataFileOpen() const { return dataFileOpen_; }
    bool basicRunDone() const { return basicRunDone_; }
    // A file 10 or 10A was read: by step 3 or 3a, or by the life table's step 3a.
    bool stepRead() const { return stepRead_; }
    bool lifeTableRead() const { return lifeTableRead_; }
    bool bootstrapDone() const { return bootstrapDone_; }
    bool pxOpen() const { return stepRead_; }
    // The projection of the life table read last, while no step 3 or 3a came after it.
    bool projectionOffered() const { return projectionOffered_; }

    // The samples the bootstrap takes; `askedSame`: the same samples were
    // asked for (file no. 11) where own samples would be taken.
    BootSamples bootstrapSamples(bool askedSame = false) const
    {
        if (lifeTableLast_)
            return BootSamples::LifeTable;
        if (takesFile11Samples(askedSame, stepRead_))
            return BootSamples::File11;
        return BootSamples::Own;
    }

private:
    bool dataFileOpen_ = false;
    bool basicRunDone_ = false;
    bool stepRead_ = false;
    bool lifeTableRead_ = false;
    bool lifeTableLast_ = false;
    bool bootstrapDone_ = false;
    bool projectionOffered_ = false;
};

} // namespace kolmar::session
