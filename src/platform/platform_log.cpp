/*
 * Defines the four logging categories the header declares, each under its dotted filter name.
 */
#include "platform/platform_log.h"

Q_LOGGING_CATEGORY(lcVeltranePlatform, "veltrane.platform")
Q_LOGGING_CATEGORY(lcVeltraneEventLog, "veltrane.eventlog")
Q_LOGGING_CATEGORY(lcVeltraneSettings, "veltrane.settings")
Q_LOGGING_CATEGORY(lcVeltraneSecureStore, "veltrane.securestore")
