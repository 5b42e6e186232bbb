# The emoji picker's table is generated at build time from Unicode's emoji-test.txt (Debian's unicode-data
# package installs it; elsewhere pass -DVESK_EMOJI_TEST_FILE=<path>).

set(VESK_EMOJI_TEST_FILE /usr/share/unicode/emoji/emoji-test.txt CACHE FILEPATH
    "Unicode's emoji-test.txt, source of the emoji picker's table")
if(NOT EXISTS "${VESK_EMOJI_TEST_FILE}")
    message(FATAL_ERROR "Unicode's emoji-test.txt was not found at '${VESK_EMOJI_TEST_FILE}'. Install the "
        "unicode-data package (apt-get install unicode-data) or pass -DVESK_EMOJI_TEST_FILE=<path to emoji-test.txt>.")
endif()

add_executable(emoji_table_gen ${PROJECT_SOURCE_DIR}/tools/emoji_table_gen.cpp)
target_link_libraries(emoji_table_gen PRIVATE vesk_warnings)

set(VESK_EMOJI_TABLE_SOURCE ${CMAKE_BINARY_DIR}/generated/emoji_table.cpp)
add_custom_command(
    OUTPUT ${VESK_EMOJI_TABLE_SOURCE}
    COMMAND emoji_table_gen ${VESK_EMOJI_TEST_FILE} ${VESK_EMOJI_TABLE_SOURCE}
    DEPENDS emoji_table_gen ${VESK_EMOJI_TEST_FILE}
    COMMENT "Generating the emoji table from ${VESK_EMOJI_TEST_FILE}"
    VERBATIM)
