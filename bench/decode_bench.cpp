// Decoding a large answer: 10,000 upcoming classes with their details and files, read through the record
// mechanism, beside a plain parse of the same bytes into a JSON tree. The record step is the difference.

#include "apiservices/json/record.h"
#include "apiservices/models/upcomingclasses/upcoming_classes_models.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Builds the answer as compact JSON text, dealing the classes out to the four groups in turn, so
// 10,000 classes give 2,500 per group. The content depends on the loop indices alone, so every run
// decodes the same bytes.
QByteArray upcomingAnswer(int classes) {
    // All four arrays exist before the loop, so a group that gets no class (any count below 4) is
    // still written as an empty array.
    nlohmann::ordered_json groups = {{"Ongoing", nlohmann::ordered_json::array()},
                                     {"Today", nlohmann::ordered_json::array()},
                                     {"Week", nlohmann::ordered_json::array()},
                                     {"Completed", nlohmann::ordered_json::array()}};
    // These must match the keys above: indexing with another name would add a new group instead of
    // filling one of the four.
    const char* names[] = {"Ongoing", "Today", "Week", "Completed"};
    for (int i = 0; i < classes; ++i) {
        nlohmann::ordered_json files = nlohmann::ordered_json::array();
        for (int f = 0; f < 2; ++f) {
            // Two ids per class keep file ids unique across the answer: class 3 gets 6 and 7.
            files.push_back({{"id", i * 2 + f},
                             {"key", "https://storage.example/class-files/" + std::to_string(i) + "/notes.pdf"},
                             {"isDownloadable", true},
                             {"isShareable", f == 0},
                             {"createdAt", "2026-12-01T10:00:00.000Z"},
                             {"updatedAt", "2026-12-01T10:00:00.000Z"}});
        }
        // Class 5 goes to names[1], "Today".
        groups[names[i % 4]].push_back({
            {"id", i},
            {"roomId", "room-" + std::to_string(i) + "-4f1c9a"},
            {"scheduledDate", "2026-12-15T00:00:00.000Z"},
            {"scheduledStartTime", "10:00:00"},
            {"scheduledEndTime", "11:30:00"},
            {"mentorId", "17"},
            {"mentorName", "Rajesh Verma"},
            {"mentorEmail", "teacher@vesk.test"},
            {"mentorMobile", "9876543210"},
            {"muteAllStudents", false},
            {"blockStudentsCamera", false},
            {"subjectId", "1"},
            {"subjectName", "PHYSICS"},
            {"classStatus", "SCHEDULED"},
            {"classType", "REGULARCLASS"},
            {"classLevel", "Class_11"},
            {"createdAt", "2026-12-01T10:00:00.000Z"},
            {"updatedAt", "2026-12-01T10:00:00.000Z"},
            {"LiveClassRoomDetail",
             {{"id", i},
              {"chapterId", "3"},
              {"chapterName", "Electrostatics"},
              {"topicId", "36"},
              {"topicName", "Gauss's law and its applications"},
              {"agenda", "Flux\r\nGauss's law\r\nSpherical symmetry"},
              {"description", "Electric flux through closed surfaces and the charge they enclose."},
              {"classRoomId", i},
              {"lectureNo", 4},
              {"createdAt", "2026-12-01T10:00:00.000Z"},
              {"updatedAt", "2026-12-01T10:00:00.000Z"}}},
            {"LiveClassRoomFiles", files},
        });
    }
    return QByteArray::fromStdString(nlohmann::ordered_json{{"data", groups}}.dump());
}

// Builds the text on the first call and keeps it for the life of the process; later calls return
// the same bytes.
const QByteArray& answer() {
    static const QByteArray bytes = upcomingAnswer(10000);
    return bytes;
}

void BM_PlainParse(benchmark::State& state) {
    // The parsed tree is a temporary, so freeing it is timed along with building it.
    for (auto _ : state)
        benchmark::DoNotOptimize(parseJson(answer()));
    // Set after the loop, when the iteration count is final; the library turns the total into
    // bytes per second.
    state.SetBytesProcessed(state.iterations() * answer().size());
}

void BM_ParseAndReadRecords(benchmark::State& state) {
    // Starts from the text again, and the model is also freed within the timed loop.
    for (auto _ : state)
        benchmark::DoNotOptimize(fromJsonText<AllLecturesForUpcomingResponseModel>(answer()));
    state.SetBytesProcessed(state.iterations() * answer().size());
}

BENCHMARK(BM_PlainParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseAndReadRecords)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which reads the benchmark flags; no Qt application object is created here.
BENCHMARK_MAIN();
