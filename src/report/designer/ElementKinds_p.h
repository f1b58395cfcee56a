#pragma once

#include "report/Element.h"

namespace report {

// Elements that print a text, and so have a font and an alignment.
inline bool printsText(ElementKind kind)
{
    return kind != ElementKind::Line && kind != ElementKind::Rectangle && kind != ElementKind::Picture;
}

}  // namespace report
