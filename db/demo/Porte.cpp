/*
 * Maps each size to its command-line name and back, and to a fixed Breadth. porteFromName compares
 * against porteName for each size, so the two never disagree.
 */
#include "Porte.h"

using namespace Qt::StringLiterals;

namespace kaldademo {

std::optional<Porte> porteFromName(const QString& name)
{
    for (const Porte porte : {Porte::Pequeno, Porte::Medio, Porte::Grande})
        if (porteName(porte) == name)
            return porte;
    return std::nullopt;
}

QString porteName(Porte porte)
{
    switch (porte) {
    case Porte::Pequeno: return u"pequeno"_s;
    case Porte::Medio: return u"medio"_s;
    case Porte::Grande: return u"grande"_s;
    }
    return QString();
}

const Breadth& breadth(Porte porte)
{
    // A town of about 20,000 inhabitants, a city of about 100,000 and one of about
    // 500,000.
    static const Breadth small{5, 1, 2, 5, 1, 1, 0, 0, 1, 1, 1, 60, 3};
    // Values follow Breadth's field order: the medium city has 10 organs, 1,500 creditors and 8
    // restos per allocation, and the large one has 17 organs and 6,000 creditors.
    static const Breadth medium{10, 4, 3, 10, 10, 4, 2, 2, 2, 4, 6, 1'500, 8};
    static const Breadth large{17, 5, 5, 9, 24, 8, 5, 6, 3, 10, 10, 6'000, 20};
    switch (porte) {
    case Porte::Pequeno: return small;
    case Porte::Medio: return medium;
    case Porte::Grande: return large;
    }
    return small;
}

}  // namespace kaldademo
