#pragma once

#include "Pipeline.h"

#include <optional>
#include <vector>

namespace report {

// A pipeline of at most one row held by value: the observation record
// ("Pipeline_obs", field OBS) and other single records a statement prints.
class RecordPipeline : public Pipeline {
public:
    // `record` empty: a pipeline without rows (its fields still bind).
    RecordPipeline(QString name, std::vector<QString> fieldNames, std::optional<std::vector<core::Value>> record);

    // "Pipeline_obs" over the observation row read for this statement: field OBS, no
    // row when the user saved no observation.
    static RecordPipeline observation(const std::optional<QString>& text);

    QString name() const override { return m_name; }
    int fieldCount() const override { return static_cast<int>(m_fieldNames.size()); }
    QString fieldName(int field) const override { return m_fieldNames.at(field); }
    void first() override { m_eof = !m_record; }
    void next() override { m_eof = true; }
    bool eof() const override { return m_eof; }
    const core::Value& value(int field) const override { return m_record->at(field); }

private:
    QString m_name;
    std::vector<QString> m_fieldNames;
    std::optional<std::vector<core::Value>> m_record;
    bool m_eof = true;
};

}  // namespace report
