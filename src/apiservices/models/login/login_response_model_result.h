#pragma once

#include "apiservices/json/record.h"

// The signed-in user's profile, as the account service returns it at sign-in and as it is kept on the
// machine. The empty profile (every text "", both numbers 0) stands for nobody signed in.
struct LoginResponseModelResult {
    QString id;
    QString name;
    QString mobile;
    QString email;
    QString optingClasses;
    QString presentClass;
    QString token;
    QString status;
    qint64 paidStatus = 0;
    qint64 userType = 0; // 0 student, 1 teacher

    bool operator==(const LoginResponseModelResult&) const = default;

    static constexpr auto fields = std::tuple{
        field("id", &LoginResponseModelResult::id),
        field("name", &LoginResponseModelResult::name),
        field("mobile", &LoginResponseModelResult::mobile),
        field("email", &LoginResponseModelResult::email),
        field("opting_classes", &LoginResponseModelResult::optingClasses),
        field("present_class", &LoginResponseModelResult::presentClass),
        field("token", &LoginResponseModelResult::token),
        field("status", &LoginResponseModelResult::status),
        field("paid_status", &LoginResponseModelResult::paidStatus),
        field("user_type", &LoginResponseModelResult::userType),
    };
};
