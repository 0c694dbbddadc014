// Edits of the uid lists: container contents, inventories, room lists.
// Nothing here sends a message.
#pragma once

#include "foundation/records.h"

// Appends the object to the container's contents and adds its weight and size.
// Nothing when either uid is 0 or names no instance.
void ObjToContainer(int container_uid, int obj_uid);

// Removes the contents entry at index and takes off the weight and size of the
// object that stands there. Nothing for an index outside the contents.
void DeleteObjFromContainer(int index, int container_uid, int obj_uid);

// Removes the inventory entry at index and its weight and size.
void DeleteObjFromInvPlayer(int slot, int index);

// The inventory's weight and volume counted again from the objects listed
// (an entry that names no object counts nothing).
void RecountInventar(INVENTAR& inv);

// Removes the entry at index from the list of the room named by the mob's /
// object's own area and room, then clears its area and room.
void DeleteMobWithRoom(int index, int mob_uid);
void DeleteObjWithRoom(int index, int obj_uid);
