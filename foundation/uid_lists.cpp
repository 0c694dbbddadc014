// Edits of the uid lists: container contents, inventories, room lists.
#include "foundation/uid_lists.h"

#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/saturate.h"
#include "foundation/world.h"

void ObjToContainer(int container_uid, int obj_uid) {
  if (container_uid == 0 || obj_uid == 0) return;
  OBJ* box = FindObj(container_uid);
  const OBJ* thing = FindObj(obj_uid);
  if (!box || !thing) return;
  // The contents change only through Write(); the added object's size goes to the contents'
  // vmest_n and its weight to the box's own ves.
  CONTAINER& contents = box->container.Write();
  AddSaturated(contents.vmest_n, thing->size);
  ListAppend(contents.objs, contents.size_inv, obj_uid);
  AddSaturated(box->ves, thing->ves);
}

void DeleteObjFromContainer(int index, int container_uid, int /*obj_uid*/) {
  OBJ* box = FindObj(container_uid);
  if (!box) return;
  // The weights taken off are those of the uid that really stands there.
  CONTAINER& contents = box->container.Write();
  // The uid is read before the removal shifts the list, and the obj_uid argument is ignored, so
  // the totals follow the entry that really stood at the index.
  const int there = ListGet(contents.objs, contents.size_inv, index);
  // An index that the list refuses leaves the weights untouched.
  if (!ListRemove(contents.objs, contents.size_inv, index)) return;
  const OBJ& thing = ObjOrEmpty(there);
  AddSaturated(box->ves, -static_cast<long long>(thing.ves));
  AddSaturated(contents.vmest_n, -static_cast<long long>(thing.size));
}

void DeleteObjFromInvPlayer(int slot, int index) {
  Player* p = FindPlayer(slot);
  if (!p) return;
  const int there = ListGet(p->inventar.objs, p->inventar.kol_objs, index);
  if (!ListRemove(p->inventar.objs, p->inventar.kol_objs, index)) return;
  const OBJ& thing = ObjOrEmpty(there);
  AddSaturated(p->inventar.ves, -static_cast<long long>(thing.ves));
  AddSaturated(p->inventar.vmest, -static_cast<long long>(thing.size));
}

void RecountInventar(INVENTAR& inv) {
  // Summed in long long so that many objects cannot overflow before SaturateInt brings the totals
  // back to the int fields.
  long long ves = 0, vmest = 0;
  for (int i = 0; i < inv.kol_objs; ++i) {
    const OBJ& o = ObjOrEmpty(ListGet(inv.objs, inv.kol_objs, i));
    ves += o.ves;
    vmest += o.size;
  }
  inv.ves = SaturateInt(ves);
  inv.vmest = SaturateInt(vmest);
}

void DeleteMobWithRoom(int index, int mob_uid) {
  MOB* m = FindMob(mob_uid);
  if (!m) return;
  ROOM* r = FindRoom(m->area, m->room);
  // The room comes from the mob's own area and room, so those are cleared only after a successful
  // removal; on failure the mob keeps them.
  if (!r || !ListRemove(r->mobs, r->kol_mobs, index)) return;
  m->area = 0;
  m->room = 0;
}

void DeleteObjWithRoom(int index, int obj_uid) {
  OBJ* o = FindObj(obj_uid);
  if (!o) return;
  ROOM* r = FindRoom(o->area, o->room);
  if (!r || !ListRemove(r->objs, r->kol_objs, index)) return;
  o->area = 0;
  o->room = 0;
}
