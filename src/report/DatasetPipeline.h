#pragma once

#include "Pipeline.h"

#include <core/Dataset.h>

namespace report {

// A pipeline over an in-memory table, in the table's current order and filter. It
// moves the table's own cursor; the table must outlive the pipeline.
class DatasetPipeline : public Pipeline {
public:
    DatasetPipeline(QString name, core::Dataset& table) : m_name(std::move(name)), m_table(table) {}

    QString name() const override { return m_name; }
    int fieldCount() const override { return m_table.fieldCount(); }
    QString fieldName(int field) const override { return m_table.field(field).name; }
    void first() override { m_table.first(); }
    void next() override { m_table.next(); }
    bool eof() const override { return m_table.eof(); }
    const core::Value& value(int field) const override { return m_table.value(field); }

private:
    QString m_name;
    core::Dataset& m_table;
};

}  // namespace report
