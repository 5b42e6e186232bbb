#pragma once

// Splits a fuzz input into the websocket messages of one connection. Messages are separated by "\n"; a
// message beginning with "b:" is a binary message of the bytes after the prefix, any other is a text
// message (an Engine.IO packet such as `42["chat_msg_from_server",{}]`). The corpus files stay readable.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

struct Frame {
    bool binary = false;
    std::string_view bytes;
};

inline std::vector<Frame> splitFrames(const std::uint8_t* data, std::size_t size) {
    std::vector<Frame> frames;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.starts_with("b:"))
            frames.push_back({true, line.substr(2)});
        else
            frames.push_back({false, line});
    }
    return frames;
}

// Stops the run with a message when a checked property does not hold; libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                                  \
    do {                                                                                                       \
        if (!(condition)) {                                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                 \
            std::abort();                                                                                      \
        }                                                                                                      \
    } while (false)
