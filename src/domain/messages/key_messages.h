#pragma once

#include <string_view>

namespace veltrane::msg {

// The key as the exchange describes it, judged when the account connects. Part of the catalogue
// (message_catalogue.cpp declares their values); the same rule holds: never rename an id.
inline constexpr std::string_view keysReadOnly = "keys.readOnly";
inline constexpr std::string_view keysPermissionsMissing = "keys.permissionsMissing";  // permission ("Orders", "Positions", "Orders, Positions")
// The keys lead to an exchange account another card already guards.
inline constexpr std::string_view keysAccountGuarded = "keys.accountGuarded";  // label (the other card's name)

}  // namespace veltrane::msg
