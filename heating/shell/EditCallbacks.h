#pragma once

class KyDbEntity;

// What a double click on an entity does: its layout dialog opens in edit mode. The entity comes open.
void OnEditCoilPipe(KyDbEntity* entity);
void OnEditPipeEquipment(KyDbEntity* entity);
