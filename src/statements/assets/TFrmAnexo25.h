#pragma once

#include "AssetRegister.h"

#include <QString>

namespace veror {

// Anexo 25 - Demonstrativo das obras realizadas não incorporáveis ao patrimônio: the
// commitments for works and installations (element 4.4.90.51) that are not incorporated
// into the patrimony, with their classification, the description and the location of
// the work taken from the commitment's object, and the value committed less what was
// cancelled.
class TFrmAnexo25 : public AssetRegister {
public:
    static const StatementInfo Info;

    TFrmAnexo25(StatementServices& services, const RunContext& context);

    // The object of a work commitment is written "description (location) ...": the
    // description is what comes before the first "(" (nothing without one), the location
    // what stands between it and the first ")" (without "(", what comes before the ")";
    // nothing without ")").
    struct WorkObject {
        QString descricao;
        QString localizacao;
    };
    static WorkObject splitObject(const QString& produ);

    void compute() override;

private:
    QString obrasSql(const QString& vinculoCondition) const;
};

}  // namespace veror
