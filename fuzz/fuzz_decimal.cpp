// Decimal parsing, and the arithmetic every parsed amount goes through.
#include <stdexcept>

#include "domain/models/decimal.h"
#include "fuzz_target.h"

using veltrane::Decimal;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = veltrane::fuzz::textOf(data, size);
    const auto d = Decimal::parse(text);
    if (!d) return 0;
    // The shortest text reads back as the same value (when it is short enough to be read).
    const std::string shortest = d->toString();
    const auto back = Decimal::parse(shortest);
    if (back && *back != *d) throw std::logic_error("round trip: " + shortest);
    static const Decimal step = Decimal::fromString("0.001");
    static const Decimal price = Decimal::fromString("30000.5");
    static const Decimal third = Decimal::fromString("-3");
    const Decimal product = *d * price;
    (void)(*d + price - third);
    (void)product.round(2);
    (void)d->truncate(8);
    (void)d->floorToStep(step);
    (void)d->ceilToStep(step);
    (void)(product / price);
    (void)(price / third);
    if (!d->isZero()) {
        const Decimal q = price / *d;
        (void)(q * *d);
        (void)Decimal::floorDiv(price, *d);
        (void)Decimal::ceilDiv(*d, *d);
        if (d->isPositive()) (void)price.floorToStep(*d);
    }
    (void)d->toDouble();
    (void)d->hash();
    (void)d->fractionDigits();
    if ((*d / Decimal(1)) != *d) throw std::logic_error("division by one changed " + shortest);
    return 0;
}
