// Paints our default skin into a folder: the pictures, the two data files,
// and a C++ source that carries all of them as byte arrays, so the program
// can put them into a program folder that lacks them.
//
// Usage: zx_paint_skin OUTPUT_FOLDER
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/font.h"
#include "platform/png.h"
#include "tools/painters.h"
#include "tools/table_templates.h"

namespace {

struct Output {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> utf16le(const std::u16string& text) {
    std::vector<std::uint8_t> out;
    for (char16_t c : text) {
        out.push_back(static_cast<std::uint8_t>(c & 0xFF));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return out;
}

std::string embedded_source(const std::vector<Output>& outputs) {
    std::string s =
        "// Made by zx_paint_skin at build time; do not edit.\n"
        "#include \"resources/embedded_files.h\"\n\nnamespace zx {\nnamespace {\n\n";
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        s += "constexpr unsigned char kFile" + std::to_string(i) + "[] = {";
        const auto& b = outputs[i].bytes;
        for (std::size_t k = 0; k < b.size(); ++k) {
            if (k % 20 == 0) s += "\n   ";
            s += " " + std::to_string(b[k]) + ",";
        }
        s += "\n};\n\n";
    }
    s += "constexpr EmbeddedFile kFiles[] = {\n";
    for (std::size_t i = 0; i < outputs.size(); ++i)
        s += "    {\"" + outputs[i].name + "\", kFile" + std::to_string(i) + ", sizeof kFile" + std::to_string(i) + "},\n";
    s += "};\n\n}  // namespace\n\nstd::span<const EmbeddedFile> embedded_files() { return kFiles; }\n\n}  // namespace zx\n";
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zx_paint_skin OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    if (!zx::make_folder(folder)) {
        std::fprintf(stderr, "zx_paint_skin: cannot make %s\n", folder.c_str());
        return 1;
    }
    zx::FontSystem fonts;
    std::vector<Output> outputs;
    const auto picture = [&](const std::string& name, const zx::Bitmap& b) {
        Output o{name, {}};
        if (!zx::encode_png(b, o.bytes)) return false;
        outputs.push_back(std::move(o));
        return true;
    };
    bool ok = picture("face.png", zx::paint::paint_face(fonts)) && picture("menu.png", zx::paint::paint_menu(fonts));
    for (const auto& g : zx::paint::group_designs()) ok = ok && picture(g.file, zx::paint::paint_skin(fonts, g));
    outputs.push_back(Output{"groupdata.dat", utf16le(zx::paint::group_data_text())});
    outputs.push_back(Output{"groupnr.dat", utf16le(zx::paint::group_numbers_text())});
    for (const auto& [name, text] : zx::paint::table_templates()) outputs.push_back(Output{name, utf16le(text)});
    for (const Output& o : outputs) ok = ok && zx::replace_file(zx::join_path(folder, o.name), o.bytes);
    const std::string src = embedded_source(outputs);
    ok = ok && zx::replace_file(zx::join_path(folder, "embedded_files.cpp"), std::vector<std::uint8_t>(src.begin(), src.end()));
    if (!ok) {
        std::fprintf(stderr, "zx_paint_skin: writing into %s failed\n", folder.c_str());
        return 1;
    }
    return 0;
}
