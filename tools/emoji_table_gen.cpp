// Turns Unicode's emoji-test.txt into the compiled emoji table of the chat's emoji picker: the groups in
// the file's order, every fully-qualified emoji with its name (for search), and for emoji that come in
// skin tones the five toned sequences. Toned sequences are not listed as emoji of their own; sequences
// that mix two different tones are left out, since the picker applies one tone to everything.
//
// Usage: emoji_table_gen <emoji-test.txt> <output.cpp>

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::array<std::string, 5> toneNames = {"light skin tone", "medium-light skin tone", "medium skin tone",
                                              "medium-dark skin tone", "dark skin tone"};

struct Entry {
    std::string text;
    std::string name;
    std::size_t group = 0;
    std::array<std::string, 5> tones;
};

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// A C string literal; every byte outside printable ASCII as a three-digit octal escape, which never runs
// into the character after it.
std::string literal(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c > 0x7E || c == '?') {
            const char digits[] = {'\\', char('0' + (c >> 6)), char('0' + ((c >> 3) & 7)), char('0' + (c & 7))};
            out.append(digits, 4);
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

int toneIndex(const std::string& part) {
    for (std::size_t i = 0; i < toneNames.size(); ++i) {
        if (part == toneNames[i])
            return int(i);
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: emoji_table_gen <emoji-test.txt> <output.cpp>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "emoji_table_gen: cannot read " << argv[1] << "\n";
        return 1;
    }

    std::vector<std::string> groups;
    std::vector<Entry> entries;
    std::map<std::string, std::size_t> byName;
    std::string line;
    while (std::getline(in, line)) {
        static const std::string groupMark = "# group: ";
        if (line.rfind(groupMark, 0) == 0) {
            groups.push_back(trim(line.substr(groupMark.size())));
            continue;
        }
        if (line.empty() || line[0] == '#')
            continue;
        const auto semicolon = line.find(';');
        const auto hash = line.find('#');
        if (semicolon == std::string::npos || hash == std::string::npos || hash < semicolon || groups.empty())
            continue;
        if (trim(line.substr(semicolon + 1, hash - semicolon - 1)) != "fully-qualified")
            continue;

        std::string text;
        std::istringstream points(line.substr(0, semicolon));
        std::string point;
        while (points >> point)
            appendUtf8(text, std::uint32_t(std::stoul(point, nullptr, 16)));

        // "# 😀 E1.0 grinning face": the emoji, its version, then the name.
        std::istringstream comment(line.substr(hash + 1));
        std::string shown;
        std::string version;
        comment >> shown >> version;
        std::string name;
        std::getline(comment, name);
        name = trim(name);
        if (text.empty() || name.empty())
            continue;

        const auto colon = name.find(": ");
        if (colon != std::string::npos) {
            std::vector<std::string> others;
            int tone = -1;
            bool mixed = false;
            bool toned = false;
            for (const auto& part : split(name.substr(colon + 2), ", ")) {
                const int index = toneIndex(part);
                if (index < 0) {
                    others.push_back(part);
                    continue;
                }
                mixed = mixed || (toned && index != tone);
                tone = index;
                toned = true;
            }
            if (toned) {
                std::string base = name.substr(0, colon);
                for (std::size_t i = 0; i < others.size(); ++i)
                    base += (i == 0 ? ": " : ", ") + others[i];
                const auto found = byName.find(base);
                if (!mixed && found != byName.end())
                    entries[found->second].tones[std::size_t(tone)] = text;
                continue;
            }
        }
        byName.emplace(name, entries.size());
        entries.push_back(Entry{text, name, groups.size() - 1, {}});
    }
    if (entries.empty()) {
        std::cerr << "emoji_table_gen: no fully-qualified emoji in " << argv[1] << "\n";
        return 1;
    }

    std::ostringstream out;
    out << "// Generated by tools/emoji_table_gen.cpp from Unicode's emoji-test.txt; do not edit.\n"
        << "#include \"pages/common/livestream/mainscreen/emoji/emoji_table.h\"\n\n"
        << "namespace emojitable {\n\n";
    std::vector<std::string> toneTexts;
    std::vector<std::size_t> groupFirst(groups.size(), 0);
    std::vector<std::size_t> groupCount(groups.size(), 0);
    out << "const Emoji emojis[] = {\n";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& entry = entries[i];
        if (groupCount[entry.group]++ == 0)
            groupFirst[entry.group] = i;
        bool complete = true;
        for (const auto& tone : entry.tones)
            complete = complete && !tone.empty();
        int toneAt = -1;
        if (complete) {
            toneAt = int(toneTexts.size());
            toneTexts.insert(toneTexts.end(), entry.tones.begin(), entry.tones.end());
        }
        out << "    {" << literal(entry.text) << ", " << literal(entry.name) << ", " << toneAt << "},\n";
    }
    out << "};\nconst int emojiCount = " << entries.size() << ";\n\n";

    out << "const Group groups[] = {\n";
    std::size_t shownGroups = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groupCount[g] == 0)
            continue; // the components (skin tone and hair swatches) are not picked on their own
        out << "    {" << literal(groups[g]) << ", " << groupFirst[g] << ", " << groupCount[g] << "},\n";
        ++shownGroups;
    }
    out << "};\nconst int groupCount = " << shownGroups << ";\n\n";

    out << "const char* const toneVariants[] = {\n";
    for (const auto& tone : toneTexts)
        out << "    " << literal(tone) << ",\n";
    if (toneTexts.empty())
        out << "    nullptr,\n";
    out << "};\n\n} // namespace emojitable\n";

    std::ofstream file(argv[2], std::ios::binary);
    file << out.str();
    if (!file) {
        std::cerr << "emoji_table_gen: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
