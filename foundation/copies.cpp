// Field-by-field copies that turn prototypes into instances.
#include "foundation/instances.h"
#include "foundation/lists.h"

void CopyPluses(PLUSES& dest, const PLUSES& source) { dest = source; }

void CopySosud(SOSUD& dest, const SOSUD& source, bool full) {
    dest.uid_nap = source.uid_nap;
    dest.name_1 = source.name_1;
    dest.name_2 = source.name_2;
    dest.name_3 = source.name_3;
    dest.name_4 = source.name_4;
    dest.name_5 = source.name_5;
    dest.name_6 = source.name_6;
    dest.name_nap = source.name_nap;
    dest.drink = source.drink;
    dest.pyanka = source.pyanka;
    dest.effects_player = source.effects_player;
    dest.plus.hp = source.plus.hp;
    dest.plus.mana = source.plus.mana;
    dest.plus.mv = source.plus.mv;
    if (full) {
        dest.vmest = source.vmest;
        dest.kol_nap = source.kol_nap;
        dest.door = source.door;
        dest.key = source.key;
        dest.key_area = source.key_area;
    }
}

void CopyPortal(PORTAL& dest, const PORTAL& source) {
    ListCopy(dest.desk_go, source.desk_go, source.kol_desk_go);
    dest.kol_desk_go = source.kol_desk_go;
    ListCopy(dest.desk_go_out_all, source.desk_go_out_all, source.kol_desk_go_out_all);
    dest.kol_desk_go_out_all = source.kol_desk_go_out_all;
    ListCopy(dest.desk_go_to_all, source.desk_go_to_all, source.kol_desk_go_to_all);
    dest.kol_desk_go_to_all = source.kol_desk_go_to_all;
    dest.area = source.area;
    dest.room = source.room;
    dest.door = source.door;
    dest.key = source.key;
    dest.key_area = source.key_area;
    dest.effects_player = source.effects_player;
}

void CopyContainer(CONTAINER& dest, const CONTAINER& source) {
    ListCopy(dest.objs, source.objs, source.size_inv);
    dest.door = source.door;
    dest.key = source.key;
    dest.key_area = source.key_area;
    dest.flags_door = source.flags_door;
    dest.sost = source.sost;
    dest.vmest = source.vmest;
    dest.vmest_n = source.vmest_n;
    dest.size_inv = source.size_inv;
}

void CopyObj(OBJ& dest, const OBJ& source) {
    dest.number_in_area = source.number_in_area;
    dest.number_area = source.number_area;
    dest.exists = source.exists;
    dest.scripts = source.scripts;
    dest.flags = source.flags;
    dest.effects = source.effects;
    dest.effects_player = source.effects_player;
    dest.zakl = source.zakl;
    dest.name_1 = source.name_1;
    dest.name_2 = source.name_2;
    dest.name_3 = source.name_3;
    dest.name_4 = source.name_4;
    dest.name_5 = source.name_5;
    dest.name_6 = source.name_6;
    ListCopy(dest.desk, source.desk, source.kol_desk);
    dest.kol_desk = source.kol_desk;
    dest.sost = source.sost;
    dest.number = source.number;
    dest.area = source.area;
    dest.room = source.room;
    dest.money = source.money;
    dest.eat_plus = source.eat_plus;
    dest.level = source.level;
    dest.sit = source.sit;
    dest.kol_mest = source.kol_mest;
    dest.kol_mest_n = source.kol_mest_n;
    dest.name_room = source.name_room;
    dest.ves = source.ves;
    dest.size = source.size;
    dest.dop_names = source.dop_names;
    dest.type = source.type;
    dest.material = source.material;
    CopyPluses(dest.plus, source.plus);
    CopyPortal(dest.portal, source.portal);
    CopyContainer(dest.container, source.container);
    CopySosud(dest.sosud, source.sosud, true);
    dest.what_to_snar = source.what_to_snar;
    dest.rescore = source.rescore;
}

void CopyMob(MOB& dest, const MOB& source) {
    dest.number_in_area = source.number_in_area;
    dest.number_area = source.number_area;
    dest.name_1 = source.name_1;
    dest.name_2 = source.name_2;
    dest.name_3 = source.name_3;
    dest.name_4 = source.name_4;
    dest.name_5 = source.name_5;
    dest.name_6 = source.name_6;
    dest.name_room = source.name_room;
    dest.hp = source.hp;
    dest.mana = source.mana;
    dest.hpmax = source.hpmax;
    dest.manamax = source.manamax;
    dest.mv = source.mv;
    dest.mvmax = source.mvmax;
    dest.zashita = source.zashita;
    dest.mag_zashita = source.mag_zashita;
    dest.mudrost = source.mudrost;
    dest.mag_ataka = source.mag_ataka;
    dest.intellect = source.intellect;
    dest.sila = source.sila;
    dest.ataka = source.ataka;
    dest.lovkost = source.lovkost;
    dest.obayanie = source.obayanie;
    dest.align = source.align;
    dest.go = source.go;
    dest.size = source.size;
    dest.ves = source.ves;
    dest.rasa = source.rasa;
    dest.dop_names = source.dop_names;
    dest.clas = source.clas;
    dest.SK = source.SK;
    dest.sost = source.sost;
    dest.dikcia = source.dikcia;
    dest.pamyat = source.pamyat;
    dest.effects = source.effects;
    dest.zakl = source.zakl;
    dest.boy_umenia = source.boy_umenia;
    dest.mirnie_umenia = source.mirnie_umenia;
    ListCopy(dest.inventar.objs, source.inventar.objs, source.inventar.kol_objs);
    dest.inventar.kol_objs = source.inventar.kol_objs;
    dest.inventar.ves = source.inventar.ves;
    dest.inventar.vmest = source.inventar.vmest;
    ListCopy(dest.desk, source.desk, source.kol_desk);
    dest.kol_desk = source.kol_desk;
    dest.snaryajenie = source.snaryajenie;
    dest.gold = source.gold;
    dest.serebro = source.serebro;
    dest.area = source.area;
    dest.room = source.room;
    dest.level = source.level;
    dest.flags = source.flags;
    dest.scripts = source.scripts;
    dest.stoikosti = source.stoikosti;
    dest.neuyazvimosti = source.neuyazvimosti;
    dest.uyazvimosti = source.uyazvimosti;
    dest.type = source.type;
    dest.sex = source.sex;
    ListCopy(dest.torg_list.number_obj, source.torg_list.number_obj, source.torg_list.kol);
    ListCopy(dest.torg_list.price, source.torg_list.price, source.torg_list.kol);
    ListCopy(dest.torg_list.stock, source.torg_list.stock, source.torg_list.kol);
    dest.torg_list.kol = source.torg_list.kol;
    dest.number = source.number;
    dest.opit = source.opit;
    ListCopy(dest.snar, source.snar, source.kol_snar);
    dest.kol_snar = source.kol_snar;
}
