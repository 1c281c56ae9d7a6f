/*
 * Default bodies for the two optional fetches, answering none for clients that cannot read them.
 */
#include "domain/ports/exchange_client.h"

namespace veltrane {

QCoro::Task<std::optional<Timestamp>> ExchangeClient::fetchExchangeTime() { co_return std::nullopt; }

QCoro::Task<std::optional<Decimal>> ExchangeClient::fetchRealisedSince(Timestamp) { co_return std::nullopt; }

}  // namespace veltrane
