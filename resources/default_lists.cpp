/*
 * Holds the default definitions as constant tables and turns them into list files. A table of
 * entries is grouped, build feeds the groups through the list-editing calls into a DefinitionList,
 * and default_list adds the file name. default_list_files then converts the four lists to text and
 * appends the start file, and seed_default_lists puts the missing ones on disk. The numeric value
 * of ListKind ties these steps together, because it selects both the table and the file name.
 */
#include "resources/default_lists.h"

#include <span>

#include "lists/list_file.h"
#include "platform/files.h"
#include "store/start_file.h"

namespace zx {

namespace {

// One entry of a list: up to four fields by the editor's field numbers.
struct Entry {
    // A null pointer means the field is not set at all; build skips it.
    const char16_t* f0;  // name
    const char16_t* f1;  // value / expression / explanation
    const char16_t* f2;  // short name
    const char16_t* f3;  // unit / variables
};

// The span only points at its entries, so they must outlive the group; the constant arrays here
// do.
struct Group {
    const char16_t* name;
    std::span<const Entry> entries;
};

// CODATA 2018 recommended values (exact where the SI fixes them).
constexpr Entry kUniversal[] = {
    {u"speed of light in vacuum", u":D299792458", u"c", u"m/s"},
    {u"Planck constant", u":D6.62607015e-34", u"h", u"J s"},
    {u"reduced Planck constant", u":D1.054571817e-34", u"\u0127", u"J s"},
    {u"Newtonian constant of gravitation", u":D6.6743e-11", u"G", u"m\u00b3/(kg s\u00b2)"},
    {u"vacuum magnetic permeability", u":D1.25663706212e-6", u"\u03bc0", u"N/A\u00b2"},
    {u"vacuum electric permittivity", u":D8.8541878128e-12", u"\u03b50", u"F/m"},
    {u"characteristic impedance of vacuum", u":D376.730313668", u"Z0", u"\u03a9"},
    {u"Planck length", u":D1.616255e-35", u"lP", u"m"},
    {u"Planck mass", u":D2.176434e-8", u"mP", u"kg"},
    {u"Planck time", u":D5.391247e-44", u"tP", u"s"},
};

// Some values depend on each other and must be changed together: the Josephson constant is the
// reciprocal of the flux quantum, 1 / 2.067833848e-15 = 4.835978e14.
constexpr Entry kElectromagnetic[] = {
    {u"elementary charge", u":D1.602176634e-19", u"e", u"C"},
    {u"magnetic flux quantum", u":D2.067833848e-15", u"\u03a60", u"Wb"},
    {u"conductance quantum", u":D7.748091729e-5", u"G0", u"S"},
    {u"Josephson constant", u":D4.835978484e14", u"KJ", u"Hz/V"},
    {u"von Klitzing constant", u":D25812.80745", u"RK", u"\u03a9"},
    {u"Bohr magneton", u":D9.2740100783e-24", u"\u03bcB", u"J/T"},
    {u"nuclear magneton", u":D5.0507837461e-27", u"\u03bcN", u"J/T"},
};

// The mass ratio must agree with the two masses above it: 1.67262192369e-27 / 9.1093837015e-31 =
// 1836.15.
constexpr Entry kAtomic[] = {
    {u"fine-structure constant", u":D7.2973525693e-3", u"\u03b1", u""},
    {u"Rydberg constant", u":D10973731.56816", u"R\u221e", u"1/m"},
    {u"Bohr radius", u":D5.29177210903e-11", u"a0", u"m"},
    {u"electron mass", u":D9.1093837015e-31", u"me", u"kg"},
    {u"proton mass", u":D1.67262192369e-27", u"mp", u"kg"},
    {u"neutron mass", u":D1.67492749804e-27", u"mn", u"kg"},
    {u"atomic mass constant", u":D1.6605390666e-27", u"mu", u"kg"},
    {u"proton-electron mass ratio", u":D1836.15267343", u"mp/me", u""},
    {u"classical electron radius", u":D2.8179403262e-15", u"re", u"m"},
    {u"Compton wavelength", u":D2.42631023867e-12", u"\u03bbC", u"m"},
};

// The gas constant is Avogadro times Boltzmann, 6.02214076e23 * 1.380649e-23 = 8.314462618, and
// the electron volt repeats the number of the elementary charge.
constexpr Entry kPhysicoChemical[] = {
    {u"Avogadro constant", u":D6.02214076e23", u"NA", u"1/mol"},
    {u"Boltzmann constant", u":D1.380649e-23", u"k", u"J/K"},
    {u"molar gas constant", u":D8.314462618", u"R", u"J/(mol K)"},
    {u"Faraday constant", u":D96485.33212", u"F", u"C/mol"},
    {u"Stefan-Boltzmann constant", u":D5.670374419e-8", u"\u03c3", u"W/(m\u00b2 K\u2074)"},
    {u"Wien wavelength displacement", u":D2.897771955e-3", u"b", u"m K"},
    {u"first radiation constant", u":D3.741771852e-16", u"c1", u"W m\u00b2"},
    {u"second radiation constant", u":D1.438776877e-2", u"c2", u"m K"},
    {u"molar volume ideal gas 0 \u00b0C 1 atm", u":D2.241396954e-2", u"Vm", u"m\u00b3/mol"},
    {u"electron volt", u":D1.602176634e-19", u"eV", u"J"},
    {u"standard acceleration of gravity", u":D9.80665", u"gn", u"m/s\u00b2"},
    {u"standard atmosphere", u":D101325", u"atm", u"Pa"},
};

// Array order becomes the order of the sub lists.
constexpr Group kConstantGroups[] = {
    {u"Universal", kUniversal},
    {u"Electromagnetic", kElectromagnetic},
    {u"Atomic and nuclear", kAtomic},
    {u"Physico-chemical", kPhysicoChemical},
};

// Functions: name, expression in E0..E9, short name, variable names.
// Operators: :O1 + :O2 - :O3 * :O4 / :O15 power :O36 ( :O37 ), and the
// postfix :O10 square root and :O13 squared. Pi is written as a number:
// the pi key's value follows the angle unit.
constexpr Entry kGeometry[] = {
    {u"hypotenuse", u":O36:E0:O13:O1:E1:O13:O37:O10", u"hyp", u"a,b"},
    {u"triangle area (Heron)",
     u":O36:O36:E0:O1:E1:O1:E2:O37:O3:O36:E1:O1:E2:O2:E0:O37:O3:O36:E0:O1:E2:O2:E1:O37:O3"
     u":O36:E0:O1:E1:O2:E2:O37:O37:O10:O4:D4",
     u"heron", u"a,b,c"},
    {u"distance of two points", u":O36:O36:E2:O2:E0:O37:O13:O1:O36:E3:O2:E1:O37:O13:O37:O10", u"dist",
     u"x1,y1,x2,y2"},
    {u"volume of a cylinder", u":D3.141592653589793:O3:E0:O13:O3:E1", u"Vcyl", u"r,h"},
};

constexpr Entry kFinance[] = {
    {u"compound interest (final capital)", u":E0:O3:O36:D1:O1:E1:O4:D100:O37:O15:E2", u"Kn",
     u"capital,rate %,years"},
    {u"monthly loan payment",
     u":E0:O3:E1:O4:D1200:O4:O36:D1:O2:O36:D1:O1:E1:O4:D1200:O37:O15:O36:D0:O2:D12:O3:E2:O37:O37",
     u"rate", u"loan,rate % p.a.,years"},
    {u"percent change", u":O36:E1:O2:E0:O37:O4:E0:O3:D100", u"\u0394%", u"old,new"},
};

// Two resistances use product over sum, so 30 and 60 give 1800 / 90 = 20; three use the reciprocal
// of the summed reciprocals. In the kinetic energy the postfix square applies to v alone.
constexpr Entry kPhysics[] = {
    {u"parallel resistance of two", u":E0:O3:E1:O4:O36:E0:O1:E1:O37", u"R||", u"R1,R2"},
    {u"parallel resistance of three", u":D1:O4:O36:D1:O4:E0:O1:D1:O4:E1:O1:D1:O4:E2:O37", u"R|||",
     u"R1,R2,R3"},
    {u"kinetic energy", u":E0:O3:E1:O13:O4:D2", u"Ekin", u"m,v"},
    {u"resonance frequency of LC", u":D1:O4:O36:D2:O3:D3.141592653589793:O3:O36:E0:O3:E1:O37:O10:O37", u"f0", u"L,C"},
};

// With a = 1, b = -3, c = 2 the quadratic gives (0 + 3 + square root of 1) / 2 = 2. The brackets
// around 2 * a keep a in the divisor; without them the result would be multiplied by a.
constexpr Entry kAlgebra[] = {
    {u"quadratic equation, larger root",
     u":O36:D0:O2:E1:O1:O36:E1:O13:O2:D4:O3:E0:O3:E2:O37:O10:O37:O4:O36:D2:O3:E0:O37", u"x1", u"a,b,c"},
    {u"mean of three", u":O36:E0:O1:E1:O1:E2:O37:O4:D3", u"mean", u"a,b,c"},
    {u"body mass index", u":E0:O4:E1:O13", u"BMI", u"mass kg,height m"},
};

constexpr Group kFunctionGroups[] = {
    {u"Geometry", kGeometry},
    {u"Finance", kFinance},
    {u"Physics and electronics", kPhysics},
    {u"Algebra and everyday", kAlgebra},
};

// Here the first field is a table file's name and the second its explanation.
constexpr Entry kTables[] = {
    {u"statistic.tbf", u"statistic data and regression", nullptr, nullptr},
    {u"buylist.tbf", u"buy list with prices and sums", nullptr, nullptr},
    {u"table.tbf", u"plain table", nullptr, nullptr},
};

constexpr Group kTableGroups[] = {{u"Tables", kTables}};

// The first four must stay in the numeric order of ListKind, which indexes them; the fifth goes
// only into the start file.
constexpr const char16_t* kStartNames[] = {u"physics", u"functions", u"tables", u"integrate", u"graph"};

DefinitionList build(ListKind kind, std::span<const Group> groups) {
    DefinitionList list;
    reset_list(list, kind);
    for (const Group& g : groups) {
        new_sub_list(list, nullptr);
        // Naming the last element relies on the new sub list having been appended.
        list.sub_lists.back().name = g.name;
        for (const Entry& e : g.entries) {
            // No group is passed here, so a group's entries must be added before the next sub list
            // is opened.
            const int n = new_item(list, nullptr);
            const char16_t* fields[] = {e.f0, e.f1, e.f2, e.f3};
            // The array index is the field number, so the order f0 to f3 matters.
            for (int f = 0; f < 4; ++f)
                if (fields[f]) set_item_field(list, n, f, fields[f]);
        }
    }
    // Adding entries may have moved the positions; reset them so the list opens at its first
    // entry.
    for (SubList& s : list.sub_lists) s.current_position = 0;
    list.current_sub_list = 0;
    list.current_item = 0;
    return list;
}

}  // namespace

DefinitionList default_list(ListKind kind) {
    DefinitionList list;
    switch (kind) {
    case ListKind::Constant: list = build(kind, kConstantGroups); break;
    case ListKind::Function: list = build(kind, kFunctionGroups); break;
    case ListKind::Table: list = build(kind, kTableGroups); break;
    // No groups, so the list stays as reset_list leaves it.
    case ListKind::Integration: list = build(kind, {}); break;
    }
    // Set after the switch, since each case replaces the whole list. A constant list becomes
    // "physics" + "." + its extension.
    list.file_name = std::u16string(kStartNames[static_cast<int>(kind)]) + u"." +
                     std::u16string(list_extension(kind));
    return list;
}

std::vector<DefaultFile> default_list_files() {
    std::vector<DefaultFile> files;
    for (int k = 0; k < 4; ++k) {
        const DefinitionList list = default_list(static_cast<ListKind>(k));
        files.push_back({list.file_name, build_list_text(list)});
    }
    StartNames names;
    // The start file gets bare names without extension; kStartNames needs at least kStartNameCount
    // elements.
    for (int i = 0; i < kStartNameCount; ++i) names.names[static_cast<std::size_t>(i)] = kStartNames[i];
    files.push_back({std::u16string(kStartFileName), build_start_text(names)});
    return files;
}

int seed_default_lists(const std::string& folder) {
    if (!make_folder(folder)) return -1;
    int written = 0;
    for (const DefaultFile& f : default_list_files()) {
        // A name that yields no path counts as a failure, like a failed write.
        const auto path = path_in_folder(folder, f.name);
        if (!path) return -1;
        // Existing files are not counted, so a complete folder returns 0.
        if (file_exists(*path)) continue;
        // Files written before a failure stay, and a later call skips them and goes on with the
        // rest.
        if (!write_text_file(*path, f.text)) return -1;
        ++written;
    }
    return written;
}

}  // namespace zx
