#pragma once

#include <map>
#include <string>

#include "platform/drawing/AcDbEntity.h"
#include "platform/geometry/KyGePolyline2d.h"

// Walks the fields of a custom entity, to read or to write them. An entity declares each field once:
//
//     void Pipe::VisitFields(FieldTable& fields) {
//         Parent::VisitFields(fields);
//         fields("start", m_start)("type", m_type)("ports", m_ports);
//     }
//
// A field is a number, enum, text, point, vector, id or course, a record with a VisitFields of its own, or a vector,
// array or map (by text) of fields. Nested ones get dotted names, as "ports.0.start". The names are stored in drawings.
class FieldTable {
public:
    virtual ~FieldTable() = default;

    template <class T>
    FieldTable& operator()(std::string_view name, T& field) {
        const size_t outer = m_name.size();
        if (outer > 0)
            m_name += '.';
        m_name += name;
        Walk(field);
        m_name.resize(outer);
        return *this;
    }

protected:
    // A reader leaves a field that it does not have as it is.
    virtual void Visit(const std::string& name, int& value) = 0;
    virtual void Visit(const std::string& name, double& value) = 0;
    virtual void Visit(const std::string& name, CString& value) = 0;
    virtual void Visit(const std::string& name, AcGePoint3d& value) = 0;
    virtual void Visit(const std::string& name, AcDbObjectId& value) = 0;
    // A reader must bound the count by what it holds.
    virtual void VisitCount(const std::string& name, int& count) { Visit(name, count); }

private:
    template <class T>
    void Walk(T& field) {
        if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            int number = static_cast<int>(field);
            Visit(m_name, number);
            field = static_cast<T>(number);
        } else if constexpr (requires { field.VisitFields(*this); }) {
            field.VisitFields(*this);
        } else {
            Visit(m_name, field);
        }
    }

    template <class T>
    void Walk(std::vector<T>& items) {
        int count = static_cast<int>(items.size());
        VisitCount(m_name, count);
        items.resize(std::max(count, 0));
        WalkItems(items);
    }

    template <class T, size_t N>
    void Walk(std::array<T, N>& items) {
        WalkItems(items);
    }

    template <class T>
    void Walk(std::map<CString, T>& map) {
        std::vector<std::pair<CString, T>> items(map.begin(), map.end());
        Walk(items);
        if (!std::equal(items.begin(), items.end(), map.begin(), map.end(),
                        [](auto& a, auto& b) { return a.first == b.first; }))
            map.clear();
        for (auto& [key, value] : items)
            map[key] = std::move(value);
    }

    template <class T>
    void Walk(std::pair<CString, T>& item) {
        (*this)("key", item.first)("value", item.second);
    }

    template <class Items>
    void WalkItems(Items& items) {
        for (size_t i = 0; i < items.size(); ++i)
            (*this)(std::to_string(i), items[i]);
    }

    void Walk(AcGeVector3d& vector);
    void Walk(KyGePolyline2d::Vertex& vertex);
    void Walk(KyGePolyline2d& course);
    void Walk(EntityTraits& traits);

    std::string m_name;
};
