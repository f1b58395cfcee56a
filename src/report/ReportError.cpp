/*
 * Builds a layout-file error whose message joins file, location and problem.
 */
#include "ReportError.h"

using namespace Qt::StringLiterals;

namespace report {

// An empty location gives just "file: problem".
LayoutFileError::LayoutFileError(QString file, QString where, QString problem)
    : core::Error(where.isEmpty() ? u"%1: %2"_s.arg(file, problem) : u"%1: %2: %3"_s.arg(file, where, problem)),
      m_file(std::move(file)), m_where(std::move(where)), m_problem(std::move(problem))
{}

}  // namespace report
