/*
 * Builds pipelines of at most one row. The constructor throws an internal fault when the row's
 * value count differs from its field count, and observation() wraps an optional text as the OBS
 * field.
 */
#include "RecordPipeline.h"

#include <core/Error.h>

using namespace Qt::StringLiterals;

namespace report {

RecordPipeline::RecordPipeline(QString name, std::vector<QString> fieldNames,
                               std::optional<std::vector<core::Value>> record)
    : m_name(std::move(name)), m_fieldNames(std::move(fieldNames)), m_record(std::move(record))
{
    if (m_record && m_record->size() != m_fieldNames.size())
        throw core::InternalFault(
            u"RecordPipeline %1: %2 values for %3 fields"_s.arg(m_name).arg(m_record->size()).arg(m_fieldNames.size()));
}

RecordPipeline RecordPipeline::observation(const std::optional<QString>& text)
{
    std::optional<std::vector<core::Value>> record;
    // With no text the pipeline has no row, so first() sets eof.
    if (text)
        record = std::vector<core::Value>{core::Value(*text)};
    return RecordPipeline(u"Pipeline_obs"_s, {u"OBS"_s}, std::move(record));
}

}  // namespace report
