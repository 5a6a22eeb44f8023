-- The background of "KLT4_fairground2".
return { require("kit.park.square").surroundings() }
