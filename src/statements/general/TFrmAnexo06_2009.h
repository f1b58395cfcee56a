#pragma once

#include "ContractsAndTenders.h"

namespace veror {

// Anexo 06 from 2009: the roll of contracts and tenders as the typed values of the
// month hold it ("MVIN13TC06.XML" in the year data folder), which the dispatch has
// prepared from the commitments and the user may have corrected. With a vínculo group
// only the lines of that group are printed (exactly that group, not those beginning
// with it), and of that code when one is typed too; a code typed without a group
// restricts nothing.
class TFrmAnexo06_2009 : public ContractsAndTenders {
public:
    static const StatementInfo Info;

    TFrmAnexo06_2009(StatementServices& services, const RunContext& context);

    void compute() override;
};

}  // namespace veror
