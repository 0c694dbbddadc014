// Object instances made from prototypes, containers with their contents.
#include "foundation/create.h"

#include <algorithm>
#include <vector>

#include "foundation/lists.h"
#include "foundation/obj.h"
#include "foundation/player.h"
#include "foundation/records.h"
#include "foundation/saturate.h"
#include "foundation/world.h"

namespace {
// Header numbers of the containers whose contents are being made, outermost
// first: a prototype that (directly or not) contains itself must not make
// contents forever.
std::vector<int> containers_in_making;
}  // namespace

int NewObjInstance(const OBJ& record) {
  const int u = max_uid_objs;
  // Uids only grow: the new entry goes at the end of the table.
  objs.insert_or_assign(objs.end(), u, record);
  number_objs[ob] = u;
  ++ob;
  ++max_uid_objs;
  return u;
}

int CreateObj(int area_number, int number) {
  if (number == 0) return 0;
  const OBJ* proto = FindObjTemplate(area_number, number);
  if (!proto) return 0;
  // Built once from the prototype, as CopyObj makes it of a fresh record: of
  // the vessel's bonuses only hp, mana and mv come along.
  const int u = NewObjInstance(*proto);
  OBJ& inst = objs[u];
  PLUSES sip;
  sip.hp = proto->sosud->plus.hp;
  sip.mana = proto->sosud->plus.mana;
  sip.mv = proto->sosud->plus.mv;
  // No vessel part in the prototype: the default bonuses stand already.
  if (inst.sosud.stored()) inst.sosud.Write().plus = sip;
  inst.uid = u;
  inst.exists = true;
  if (inst.type == "container") CreateContainer(u, area_number);
  return u;
}

void CreateContainer(int uid, int area_number) {
  OBJ* box = FindObj(uid);
  if (!box || box->type != "container") return;
  containers_in_making.push_back(box->number);
  const bool too_deep = containers_in_making.size() > static_cast<size_t>(kMaxContainerDepth);
  for (int i = 0; i < box->container->size_inv; ++i) {
    const int n = ListGet(box->container->objs, box->container->size_inv, i);
    const bool loops = std::find(containers_in_making.begin(), containers_in_making.end(), n) !=
                       containers_in_making.end();
    const int made = (too_deep || loops) ? 0 : CreateObj(area_number, n);
    CONTAINER& contents = box->container.Write();
    contents.objs.Write(i) = made;
    if (made != 0 && box->rescore == "yes") {
      const OBJ& content = ObjOrEmpty(made);
      AddSaturated(contents.vmest_n, content.size);
      AddSaturated(box->ves, content.ves);
    }
  }
  containers_in_making.pop_back();
}
