/*
 * Describes the JSON bodies and the common answer of the account calls as plain records. Each
 * record pairs its members with their JSON keys in `fields`, which keeps the snake_case names of
 * the service apart from the C++ names. A sign-in body comes from forAttempt, while the other two
 * requests have no such factory and leave every member to the caller.
 */
#pragma once

#include "apiservices/json/record.h"
#include "apiservices/models/login/login_response_model_result.h"

// Body of the device sign-in.
struct DeviceLoginRequestModel {
    QString secretKey;
    QString email;
    QString password;
    QString deviceOs = QStringLiteral("windows");
    QString deviceWidth = QStringLiteral("136");
    QString deviceHeight = QStringLiteral("768");
    // Holds the computer name after forAttempt, so "device_manufacturer" carries that name and not
    // a maker's.
    QString deviceManufacturer;
    QString deviceId;
    QString deviceUuid;

    // Takes in the UUID too, so two results of forAttempt with the same arguments compare unequal.
    bool operator==(const DeviceLoginRequestModel&) const = default;

    // A sign-in attempt from this computer: the given name and machine identifier, and a fresh random
    // UUID for the attempt.
    static DeviceLoginRequestModel forAttempt(QString secretKey, QString email, QString password,
                                              QString computerName, QString machineId);

    // Has to stay below the members, because the initializer of a static member sees just the
    // names declared above it. A member left out here would still count in operator==.
    static constexpr auto fields = std::tuple{
        field("secret_key", &DeviceLoginRequestModel::secretKey),
        field("email", &DeviceLoginRequestModel::email),
        field("password", &DeviceLoginRequestModel::password),
        field("device_os", &DeviceLoginRequestModel::deviceOs),
        field("device_width", &DeviceLoginRequestModel::deviceWidth),
        field("device_height", &DeviceLoginRequestModel::deviceHeight),
        field("device_manufacturer", &DeviceLoginRequestModel::deviceManufacturer),
        field("device_id", &DeviceLoginRequestModel::deviceId),
        field("device_uuid", &DeviceLoginRequestModel::deviceUuid),
    };
};

// Body of the password recovery.
struct ForgotPasswordRequestModel {
    QString secretKey;
    QString userName;

    bool operator==(const ForgotPasswordRequestModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("secret_key", &ForgotPasswordRequestModel::secretKey),
        field("user_name", &ForgotPasswordRequestModel::userName),
    };
};

// Body of the token check.
struct LoginRequestModel {
    QString secretKey;
    QString token;

    bool operator==(const LoginRequestModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("secret_key", &LoginRequestModel::secretKey),
        field("token", &LoginRequestModel::token),
    };
};

// Answer of the three account operations.
struct LoginResponseModel {
    bool status = false;
    QString responseMessage;
    // Has a text `status` of its own, separate from the bool above.
    LoginResponseModelResult result;

    bool operator==(const LoginResponseModel&) const = default;
    static constexpr auto fields = std::tuple{
        field("status", &LoginResponseModel::status),
        field("response_message", &LoginResponseModel::responseMessage),
        field("result", &LoginResponseModel::result),
    };
};
