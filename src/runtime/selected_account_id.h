#pragma once

#include <optional>
#include <string>

#include <QObject>

namespace veltrane {

// The id of the account selected at application level; none at start.
class SelectedAccountIdNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const std::optional<std::string>& value() const { return _value; }
    void set(std::optional<std::string> id) {
        if (id == _value) return;
        _value = std::move(id);
        Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    std::optional<std::string> _value;
};

}  // namespace veltrane
