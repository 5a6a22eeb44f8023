-- A template for the stalls, by name: see kit.people.products.
return (require "kit.people.products").design "IceCream"
