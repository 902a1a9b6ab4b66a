/*
 * Walks the two fixed model orders and calls the hooks that are installed; an exception ends the
 * walk early.
 */
#include "data/ModelHooks.h"

namespace Model {

void ModelHooks::LoadDataFiles()
{
    for (const Entry* model : LoadOrder) {
        if (model->loadDataFile) {
            model->loadDataFile();
        }
    }
}

void ModelHooks::InitModelsAsFirstPlay()
{
    for (const Entry* model : FirstPlayOrder) {
        if (model->InitAsFirstPlay) {
            model->InitAsFirstPlay();
        }
    }
}

} // namespace Model
