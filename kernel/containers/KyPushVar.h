#pragma once

#include <type_traits>
#include <utility>

// Gives a variable a value for the length of a scope.
template <class T>
class [[nodiscard]] KyPushVar {
public:
    KyPushVar(T* variable, std::type_identity_t<T> value)
        : m_saved(std::exchange(*variable, std::move(value))), m_variable(variable) {}
    KyPushVar(const KyPushVar&) = delete;
    KyPushVar& operator=(const KyPushVar&) = delete;
    ~KyPushVar() { *m_variable = std::move(m_saved); }

private:
    T m_saved;
    T* m_variable;
};
