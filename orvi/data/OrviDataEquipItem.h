#pragma once

// A record without fields; nothing creates it.
class OrviDataEquipItem {};
