#pragma once

// One weekly task; type is the week-task row's event kind (0 without a row).
class SuvexDataMemorandumItem {
public:
    int index = 0;
    int ID = 0;
    int needTime = 0;
    int finishTime = 0;
    int state = 0;
    int type = 0;
};
