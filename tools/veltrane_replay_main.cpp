#include <iostream>

#include "replay.h"

// veltrane-replay < situation.json
// Replays a user's situation through the limit engine for support staff.
int main() { return veltrane::replay::run(std::cin, std::cout, std::cerr); }
