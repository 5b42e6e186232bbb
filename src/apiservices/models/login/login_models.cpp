/*
 * Assembles a sign-in body by moving the caller's strings in and leaving the system, width and
 * height at their defaults.
 */
#include "apiservices/models/login/login_models.h"

#include <QUuid>

DeviceLoginRequestModel DeviceLoginRequestModel::forAttempt(QString secretKey, QString email, QString password,
                                                            QString computerName, QString machineId) {
    DeviceLoginRequestModel request;
    request.secretKey = std::move(secretKey);
    request.email = std::move(email);
    request.password = std::move(password);
    request.deviceManufacturer = std::move(computerName);
    request.deviceId = std::move(machineId);
    // Gives 36 characters, without the two braces toString would add by default.
    request.deviceUuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return request;
}
