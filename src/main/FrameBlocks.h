#pragma once

#include "report/LayoutBlocks.h"
#include "report/ReportLayout.h"

#include <QString>

namespace veror {

// The pieces of the frame every statement prints, as blocks a layout file places in its
// bands. Geometry follows the page's printable width (portrait or landscape); the
// elements the frame fills carry their role (FrameRole) and today's names, which a
// "names" parameter ({"role": "name"}) may change.
//
//   {"block": "frameHeader", "annex": "ANEXO TC-01"}
//       coat of arms, "ESTADO DE MARUVA", "TRIBUNAL DE CONTAS", the annex code and
//       "Página N de M" (20 mm high)
//   {"block": "frameTitle", "title": "B A L A N C E T E", "y": 21}
//       entity and reference month on one line, the statement title below (9 mm)
//   {"block": "frameSignatures", "y": 6, "style": "periodEnd", "signaturesY": 22}
//       the place-and-date line ("periodEnd": one line; "today": city, and the date on
//       a line below), then the mayor's, the accountant's and the expense-ordering
//       officer's signatures side by side (signaturesY: default y + 16; 12 mm high);
//       "officer": false leaves the officer out, the mayor at the left and the
//       accountant at the right; "placeAlign": "left" puts the place and date at the
//       left instead of the centre
//   {"block": "frameObservation", "y": 38}
//       the observation memo, field OBS of pipeline "Pipeline_obs", growing with its text;
//       it prints below everything else of its band whatever its "y" (withObservationLast)
report::LayoutBlocks frameBlocks();

// The layout as the frame prints it: the observation below everything else of its band
// (the signatures), across the page, growing with its text. So an observation never runs
// over a signature, whoever placed it. (A layout without one, as some statements are,
// prints none.)
report::ReportLayout withObservationLast(report::ReportLayout layout);

// A built-in layout (":/layouts/anexo01.json") with the frame blocks.
report::ReportLayout loadBuiltInLayout(const QString& resource);

}  // namespace veror
