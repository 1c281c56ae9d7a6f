#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace veltrane {

// A list whose copies share one store until one of them is changed (copy on write). Made for the
// parts of an immutable view that are copied with every change of the view but seldom change
// themselves, such as an account's recent events. Reads are those of a const std::vector, to
// which it also converts; every call that can change the list gives this copy a store of its own
// first. Single-threaded, like the views it sits in.
template <typename T>
class SharedList {
public:
    using value_type = T;
    using Vector = std::vector<T>;
    using iterator = typename Vector::iterator;
    using const_iterator = typename Vector::const_iterator;
    using size_type = typename Vector::size_type;

    SharedList() = default;
    SharedList(Vector items) : _items(std::make_shared<Vector>(std::move(items))) {}  // NOLINT(google-explicit-constructor)
    SharedList(std::initializer_list<T> items) : _items(std::make_shared<Vector>(items)) {}

    const Vector& list() const { return _items ? *_items : empty_(); }
    operator const Vector&() const { return list(); }  // NOLINT(google-explicit-constructor)

    size_type size() const { return list().size(); }
    bool empty() const { return list().empty(); }
    const_iterator begin() const { return list().begin(); }
    const_iterator end() const { return list().end(); }
    const_iterator cbegin() const { return list().cbegin(); }
    const_iterator cend() const { return list().cend(); }
    const T& operator[](size_type i) const { return list()[i]; }
    const T& at(size_type i) const { return list().at(i); }
    const T& front() const { return list().front(); }
    const T& back() const { return list().back(); }

    // This copy's own store, to change. Reading never makes one (there are no writable element
    // accessors besides this): code that reads a view it may change must not copy the list.
    Vector& edit() {
        if (!_items) {
            _items = std::make_shared<Vector>();
        } else if (_items.use_count() > 1) {
            _items = std::make_shared<Vector>(*_items);
        }
        return *_items;
    }
    void push_back(T item) { edit().push_back(std::move(item)); }
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        return edit().emplace_back(std::forward<Args>(args)...);
    }
    template <typename... Args>
    iterator insert(const_iterator at, Args&&... args) {
        // `at` may point into the store shared before this call: re-aimed at the own one.
        const auto offset = at - list().begin();
        Vector& own = edit();
        return own.insert(own.begin() + offset, std::forward<Args>(args)...);
    }
    void resize(size_type n) { edit().resize(n); }
    void clear() { _items.reset(); }

    // Copies of one list are equal without comparing their items.
    friend bool operator==(const SharedList& a, const SharedList& b) { return a._items == b._items || a.list() == b.list(); }
    friend bool operator==(const SharedList& a, const Vector& b) { return a.list() == b; }

private:
    static const Vector& empty_() {
        static const Vector none;
        return none;
    }
    std::shared_ptr<Vector> _items;
};

}  // namespace veltrane
