#pragma once

#include <string>

#include <QLoggingCategory>
#include <QString>

// Diagnostic categories of the platform services. Lines are for developers on the debug console
// only; they never carry a secret.
Q_DECLARE_LOGGING_CATEGORY(lcVeltranePlatform)
Q_DECLARE_LOGGING_CATEGORY(lcVeltraneEventLog)
Q_DECLARE_LOGGING_CATEGORY(lcVeltraneSettings)
Q_DECLARE_LOGGING_CATEGORY(lcVeltraneSecureStore)

namespace veltrane {

inline QString diagText(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace veltrane
