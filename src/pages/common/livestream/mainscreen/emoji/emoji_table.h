#pragma once

// The emoji the picker offers, compiled in at build time from Unicode's emoji-test.txt (see
// tools/emoji_table_gen.cpp): groups in Unicode's order, each emoji's fully-qualified sequence and name.

namespace emojitable {

// The five skin tones, light to dark, in the order of every emoji's tone variants.
inline constexpr int toneCount = 5;

struct Emoji {
    const char* text; // UTF-8
    const char* name; // Unicode's short name, e.g. "grinning face"
    int toneVariants; // index of this emoji's five toned forms in `toneVariants`, or -1 when it has none
};

struct Group {
    const char* name; // e.g. "Smileys & Emotion"
    int first;        // index of the group's first emoji in `emojis`
    int count;
};

extern const Emoji emojis[];
extern const int emojiCount;
extern const Group groups[];
extern const int groupCount;
extern const char* const toneVariants[];

} // namespace emojitable
