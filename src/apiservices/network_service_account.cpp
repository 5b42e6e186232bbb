// Sign-in, password recovery, token check, version check and exam portal token.

#include "apiservices/models/examportal/exam_portal_response_model.h"
#include "apiservices/models/login/login_models.h"
#include "apiservices/models/versioncontrol/version_control_models.h"
#include "apiservices/network_service.h"
#include "apiservices/request.h"

// `request` is taken by value so that the coroutine owns its copy across the suspension; a
// reference could dangle once the caller moves on. No authorization value is passed, as this call
// is what signs the user in.
ApiCall<LoginResponseModel> NetworkService::deviceLogin(DeviceLoginRequestModel request) {
    co_return co_await callApi<LoginResponseModel>(m_network, jsonPost(accountAddress("login_app"), request),
                                                   Expected::accountCreated);
}

ApiCall<LoginResponseModel> NetworkService::forgotPassword(ForgotPasswordRequestModel request) {
    co_return co_await callApi<LoginResponseModel>(m_network, jsonPost(accountAddress("forgot_app"), request),
                                                   Expected::accountCreated);
}

ApiCall<LoginResponseModel> NetworkService::doesTokenValid(LoginRequestModel request) {
    // Unlike the two calls above, this one expects anySuccess, so the three account calls cannot
    // share one expectation.
    co_return co_await callApi<LoginResponseModel>(m_network, jsonPost(accountAddress("login"), request),
                                                   Expected::anySuccess);
}

ApiCall<VersionControlResponseModel> NetworkService::checkIsNewVersionAvailable(VersionControlRequestModel request) {
    co_return co_await callApi<VersionControlResponseModel>(
        m_network, jsonPost(classAddress("/generic/get-version-update"), request), Expected::anySuccess);
}

ApiCall<ExamPortalResponseModel> NetworkService::getExamPortalToken() {
    // authorization() runs while the request is being built, before the wait for the answer, so a
    // token that changes during that wait does not alter this request.
    co_return co_await callApi<ExamPortalResponseModel>(
        m_network, bodiless("GET", classAddress("/generic/get-exam-token"), authorization()),
        Expected::anySuccess);
}
