/*
 * Defines the state of a solo class room being recorded and the three actions that change it. An
 * action carries the complete new value of one field, and the reducer turns the old state and an
 * action into the next state.
 */
#pragma once

#include "apiservices/models/soloclasses/solo_class_models.h"
#include "apiservices/models/tpstream/video_models.h"
#include "base/text_form.h"

#include <variant>

// The solo class room being recorded: its details, and the preview grant of its stream.
struct SoloClassDetailDataAppState {
    SoloClassDetail soloData;
    QString accestId;
    VideoResponseModel videoResponse;

    bool operator==(const SoloClassDetailDataAppState&) const = default;

    // Pairs each field with the name it has in text form. A field added to the struct needs its
    // own entry here to be included.
    static constexpr auto textFields = std::tuple{
        field("soloData", &SoloClassDetailDataAppState::soloData),
        field("accestId", &SoloClassDetailDataAppState::accestId),
        field("videoResponse", &SoloClassDetailDataAppState::videoResponse),
    };
};

namespace soloclassdetail {

struct UpdateSoloClassDetailData {
    SoloClassDetail value;
};
struct UpdateSoloAccestId {
    QString value;
};
struct UpdateSoloVideoResponse {
    VideoResponseModel value;
};

using SoloClassDetailDataAction = std::variant<UpdateSoloClassDetailData, UpdateSoloAccestId, UpdateSoloVideoResponse>;

SoloClassDetailDataAppState soloClassDetailDataReducer(SoloClassDetailDataAppState state,
                                                       const SoloClassDetailDataAction& action);

} // namespace soloclassdetail
