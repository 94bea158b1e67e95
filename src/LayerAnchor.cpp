// Gives every layer library at least one translation unit, so a layer whose folder is still
// empty links as an empty archive instead of failing the configure step.
namespace kiln_layer_anchor {}
