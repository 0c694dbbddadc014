// Object instances made from prototypes, containers with their contents.
#pragma once

#include "foundation/obj.h"

// Files a copy of the record under the next object uid, recorded in the
// creation index; its uid. Object creation gives it the prototype, the
// corpses a fresh record (Start values).
int NewObjInstance(const OBJ& record);

// A new instance of the first object prototype of the area with that header
// number, a container with its contents; its uid, or 0 when the number is 0 or
// no prototype has it. The caller places it.
int CreateObj(int area_number, int number);

// Turns the numbers in a container instance's contents into new instances made
// in the area (called by CreateObj). A content whose prototype is already being
// made further up, or nesting deeper than kMaxContainerDepth, is stored as 0.
void CreateContainer(int uid, int area_number);
constexpr int kMaxContainerDepth = 32;
