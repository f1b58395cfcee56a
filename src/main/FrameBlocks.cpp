/*
 * Builds the four frame blocks that layout files refer to (header, title, signatures and
 * observation) as lists of elements measured in millimetres against the page's printable width.
 * frameBlocks registers them by name so that layout loading can expand them. Blocks take their
 * positions and options from BlockParameters, and elements carrying a FrameRole can be renamed
 * through the block's "names" map; AnnexForm later finds them by role. withObservationLast then
 * moves the observation memo below everything else in its band.
 */
#include "FrameBlocks.h"

#include "FrameRoles.h"

#include "report/LayoutFile.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using report::BlockParameters;
using report::BlockSite;
using report::Element;
using report::ElementKind;
using report::HAlign;

namespace veror {

namespace {

const QString SignatureRule = u"__________________________________"_s;

Element frameElement(ElementKind kind, const QString& name, QRectF box, HAlign align = HAlign::Left,
                     const QString& role = {})
{
    Element e;
    e.kind = kind;
    e.name = name;
    e.role = role;
    // Whole micrometres: widths derived from the page's are written back as typed.
    const auto micrometres = [](double mm) { return std::round(mm * 1000) / 1000; };
    e.x = micrometres(box.x()), e.y = micrometres(box.y());
    e.width = micrometres(box.width()), e.height = micrometres(box.height());
    e.align = align;
    return e;
}

Element label(const QString& name, QRectF box, HAlign align = HAlign::Left, const QString& role = {})
{
    return frameElement(ElementKind::Label, name, box, align, role);
}

// Gives the elements with a role the names the block's "names" asks for.
std::vector<Element> named(std::vector<Element> elements, const BlockParameters& parameters)
{
    for (const auto& [role, name] : parameters.textMap(u"names"_s)) {
        const auto element = std::find_if(elements.begin(), elements.end(),
                                          [&](const Element& e) { return !role.isEmpty() && e.role == role; });
        if (element == elements.end()) {
            QStringList roles;
            for (const Element& e : elements)
                if (!e.role.isEmpty())
                    roles << e.role;
            // The message lists the roles the block does have, so the author of a template can see
            // which ones are accepted.
            parameters.fail(u"names/"_s + role,
                            u"papel '%1' desconhecido neste bloco (esperado: %2)"_s.arg(role, roles.join(u", "_s)));
        }
        element->name = name;
    }
    return elements;
}

std::vector<Element> header(const BlockParameters& parameters, const BlockSite& site)
{
    const double width = site.page.printableWidthMm();
    Element arms = frameElement(ElementKind::Picture, u"brasao"_s, {0, 0, 18, 20});
    arms.text = u":/layouts/brasao.svg"_s;
    Element state = label(u"estado"_s, {21, 3, 110, 6});
    state.text = u"ESTADO DE MARUVA"_s;
    state.font.pointSize = 14;
    Element court = label(u"tribunal"_s, {21, 10, 110, 6});
    court.text = u"TRIBUNAL DE CONTAS"_s;
    court.font.pointSize = 14;
    court.font.bold = true;
    // The annex name and the page number share a 60 mm column that ends at the right margin.
    Element annex = label(u"anexo"_s, {width - 60, 0, 60, 5}, HAlign::Right);
    annex.text = parameters.text(u"annex"_s);
    annex.font.pointSize = 10;
    Element page = frameElement(ElementKind::Variable, u"pagina"_s, {width - 60, 6, 60, 4}, HAlign::Right);
    page.variable = report::Variable::PageNOfM;
    return {arms, state, court, annex, page};
}

std::vector<Element> title(const BlockParameters& parameters, const BlockSite& site)
{
    const double width = site.page.printableWidthMm();
    // The default y of 21 puts the title 1 mm below the 20 mm arms picture. The entity and heading
    // end 2 mm before the 60 mm reference column.
    const double y = parameters.number(u"y"_s, 21);
    Element entity = label(u"Nome"_s, {0, y, width - 62, 4}, HAlign::Left, FrameRole::Entity);
    entity.font.bold = true;
    const Element reference = label(u"MesRef"_s, {width - 60, y, 60, 4}, HAlign::Right, FrameRole::Reference);
    Element heading = label(u"titulo"_s, {0, y + 5, width - 62, 4});
    heading.text = parameters.text(u"title"_s);
    heading.font.bold = true;
    return named({entity, reference, heading}, parameters);
}

std::vector<Element> signatures(const BlockParameters& parameters, const BlockSite& site)
{
    const double width = site.page.printableWidthMm();
    // No default y is given here, so the layout places the block; the signatures default to 16 mm
    // below that y.
    const double y = parameters.number(u"y"_s);
    const bool today = parameters.choice(u"style"_s, {u"periodEnd"_s, u"today"_s}, u"periodEnd"_s) == u"today"_s;
    const double signaturesY = parameters.number(u"signaturesY"_s, y + 16);

    const HAlign place = parameters.choice(u"placeAlign"_s, {u"center"_s, u"left"_s}, u"center"_s) == u"left"_s
        ? HAlign::Left
        : HAlign::Center;

    std::vector<Element> elements{
        frameElement(ElementKind::Memo, u"cidade"_s, {0, y, width, 4}, place, FrameRole::City)};
    elements.back().stretch = true;
    if (today)
        elements.push_back(label(u"data"_s, {0, y + 4.5, width, 4}, place, FrameRole::Date));

    // Three signatures side by side, 4 mm from the margins and 8 mm apart.
    struct Signature {
        QString rule, name, office;
        QString ruleRole, nameRole, officeRole;
    };
    const Signature signers[] = {
        {u"linha2"_s, u"nome2"_s, u"cargo2"_s, {}, FrameRole::MayorName, FrameRole::MayorOffice},
        {u"linha1"_s, u"nome1"_s, u"cargo1"_s, {}, FrameRole::AccountantName, FrameRole::AccountantOffice},
        {u"pplbLinhaOrdenador"_s, u"pplbNomeOrdenador"_s, u"pplbCargoOrdenador"_s, FrameRole::OfficerLine,
         FrameRole::OfficerName, FrameRole::OfficerOffice},
    };
    // Without the officer, the mayor keeps the left place and the accountant moves to the right one.
    const bool officer = parameters.flag(u"officer"_s, true);
    // Worked for a printable width of 190 mm: each signature is (190 - 24) / 3 = 55.333 mm wide
    // and starts at x = 4, 67.333 or 130.667. The last one therefore ends at 186, 4 mm inside the
    // margin.
    const double signatureWidth = (width - 3 * 8) / 3;
    // places maps each signer to a slot: 0, 1, 2 with the officer. Without the officer the loop
    // stops after two signers and the accountant takes slot 2.
    const int places[] = {0, officer ? 1 : 2, 2};
    for (int i = 0; i < (officer ? 3 : 2); ++i) {
        const double x = 4 + places[i] * (signatureWidth + 8);
        const Signature& signer = signers[i];
        // Only the officer's rule carries a role, OfficerLine, which is what fillFrame shows or
        // hides. The other rules get an empty role.
        elements.push_back(label(signer.rule, {x, signaturesY, signatureWidth, 4}, HAlign::Center, signer.ruleRole));
        elements.back().text = SignatureRule;
        elements.push_back(
            label(signer.name, {x, signaturesY + 4, signatureWidth, 4}, HAlign::Center, signer.nameRole));
        elements.push_back(
            label(signer.office, {x, signaturesY + 8, signatureWidth, 4}, HAlign::Center, signer.officeRole));
    }
    return named(elements, parameters);
}

std::vector<Element> observation(const BlockParameters& parameters, const BlockSite& site)
{
    Element memo =
        frameElement(ElementKind::Memo, u"obs"_s, {0, parameters.number(u"y"_s), site.page.printableWidthMm(), 5},
                     HAlign::Left, FrameRole::Observation);
    // The memo reads field OBS of pipeline Pipeline_obs instead of holding a text of its own.
    memo.pipeline = u"Pipeline_obs"_s;
    memo.field = u"OBS"_s;
    memo.stretch = true;
    memo.font.pointSize = 10;
    return named({memo}, parameters);
}

// The lowest bottom edge of a band's elements.
double bottomOf(const report::Band& band)
{
    // A band with no elements gives 0.
    double bottom = 0;
    for (const Element& e : band.elements)
        bottom = std::max(bottom, e.y + e.height);
    return bottom;
}

// Space between the signatures and the observation under them.
constexpr double ObservationGap = 4;

}  // namespace

report::LayoutBlocks frameBlocks()
{
    return {
        {u"frameHeader"_s, header},
        {u"frameTitle"_s, title},
        {u"frameSignatures"_s, signatures},
        {u"frameObservation"_s, observation},
    };
}

report::ReportLayout withObservationLast(report::ReportLayout layout)
{
    const double width = layout.page.printableWidthMm();
    for (report::Band& band : layout.bands) {
        const auto memo = std::find_if(band.elements.begin(), band.elements.end(),
                                       [](const Element& e) { return e.role == FrameRole::Observation; });
        if (memo == band.elements.end())
            continue;
        Element observation = *memo;
        // The memo is erased before measuring, so its old place does not count toward the bottom.
        // For example, elements reaching 40 mm put it at 44 mm, at full width.
        band.elements.erase(memo);
        observation.x = 0;
        observation.y = bottomOf(band) + ObservationGap;
        observation.width = width;
        band.elements.push_back(observation);
        // Only the first band holding an observation is changed; a layout without one comes back
        // unchanged.
        return layout;
    }
    return layout;
}

report::ReportLayout loadBuiltInLayout(const QString& resource)
{
    // Uses the same blocks that CARREGA_LAYOUT passes when it loads a user's template.
    return report::LayoutFile::load(resource, frameBlocks());
}

}  // namespace veror
