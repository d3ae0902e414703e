// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A two-way binding: how a control reads a value it does not own and writes a new one back.
// The owner (usually the Store) keeps the value; the control keeps nothing.

#include <functional>
#include <memory>

namespace tarvolin {

template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;

    explicit operator bool() const { return get && set; }

    // Bound to a variable that outlives the binding, e.g. a member of the owning view.
    static Binding to(T& variable)
    {
        return {[&variable] { return variable; }, [&variable](const T& v) { variable = v; }};
    }
    // Bound to a value of its own, shared by every copy of the binding.
    static Binding held(T initial = T())
    {
        auto value = std::make_shared<T>(std::move(initial));
        return {[value] { return *value; }, [value](const T& v) { *value = v; }};
    }
};

}  // namespace tarvolin
