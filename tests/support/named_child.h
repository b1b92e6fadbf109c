#pragma once

#include <QObject>
#include <QtGlobal>

namespace corvennel::testing {

// The child of `parent` (at any depth) with this object name and type; the
// test program stops with the name when there is none.
template <typename T> T* NamedChild(const QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(name);
    if (child == nullptr) {
        qFatal("no child named %s", name);
    }
    return child;
}

} // namespace corvennel::testing
