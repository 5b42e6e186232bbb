/*
 * Converts watermark annotations between JSON and their variant, and builds the request that shows
 * a viewer's e-mail and mobile number over the video.
 */
#include "apiservices/models/tpstream/video_models.h"

#include "apiservices/models/login/login_response_model_result.h"

void readValue(const nlohmann::json& j, Annotation& out) {
    if (!j.is_object())
        json_detail::throwNotObject();
    const auto type = j.find("type");
    // A "type" that is absent, not a string or any other word matches neither branch and ends in
    // the JsonReadError. The iterator is tested first because end() must not be dereferenced.
    if (type != j.end() && *type == "static")
        out = fromJson<StaticAnnotation>(j);
    else if (type != j.end() && *type == "dynamic")
        out = fromJson<DynamicAnnotation>(j);
    else
        throw JsonReadError("type", "expected \"static\" or \"dynamic\"");
}

nlohmann::ordered_json writeValue(const Annotation& annotation) {
    return std::visit([](const auto& kind) { return toJson(kind); }, annotation);
}

VideoRequestModel VideoRequestModel::forViewer(const QString& email, const QString& mobile) {
    StaticAnnotation fixed;
    fixed.text = email;
    DynamicAnnotation moving;
    moving.text = mobile;
    return VideoRequestModel{false, {fixed, moving}};
}

VideoRequestModel VideoRequestModel::forViewer(const LoginResponseModelResult& profile) {
    return forViewer(profile.email, profile.mobile);
}
