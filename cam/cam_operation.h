// The binding of one host operation.
#pragma once

namespace probing::cam {

class cam_operation {
public:
    cam_operation(int id, int operation_kind) : id(id), operation_kind(operation_kind) {}
    virtual ~cam_operation() = default;

    int id;
    int operation_kind;  // see GetOperationKind
};

}  // namespace probing::cam
