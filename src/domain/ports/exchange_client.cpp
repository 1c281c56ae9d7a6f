#include "domain/ports/exchange_client.h"
