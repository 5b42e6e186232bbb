// Sign-in, password recovery, token check, version check and exam portal token.

#include "apiservices/models/examportal/exam_portal_response_model.h"
#include "apiservices/models/login/login_models.h"
#include "apiservices/models/versioncontrol/version_control_models.h"
#include "apiservices/network_service.h"
#include "apiservices/request.h"

ApiCall<LoginResponseModel> NetworkService::deviceLogin(DeviceLoginRequestModel request) {
    return callApi<LoginResponseModel>(m_network, jsonPost(accountAddress("login_app"), request));
}

ApiCall<LoginResponseModel> NetworkService::forgotPassword(ForgotPasswordRequestModel request) {
    return callApi<LoginResponseModel>(m_network, jsonPost(accountAddress("forgot_app"), request));
}

ApiCall<LoginResponseModel> NetworkService::doesTokenValid(LoginRequestModel request) {
    return callApi<LoginResponseModel>(m_network, jsonPost(accountAddress("login"), request));
}

ApiCall<VersionControlResponseModel> NetworkService::checkIsNewVersionAvailable(VersionControlRequestModel request) {
    return callApi<VersionControlResponseModel>(m_network,
                                                jsonPost(classAddress("/generic/get-version-update"), request));
}

ApiCall<ExamPortalResponseModel> NetworkService::getExamPortalToken(QString authorization) {
    return callApi<ExamPortalResponseModel>(
        m_network, bodiless("GET", classAddress("/generic/get-exam-token"), std::move(authorization)));
}
