% The failure paths of a nozzle attachment, ASME VIII-1 UG-41(b): each
% path's strength against its load; equal is acceptable.


 WELD PATHS AGAINST THEIR LOADS (ASME VIII-1 UG-41(b))
 Each path against the smaller of W and its own load; a strength not less
 than its load is acceptable (OK), a lower one is marked ***.
                        Strength                Load
   Path 1-1 ........... {                       {                 {
   Path 2-2 ........... {                       {                 {
   Path 3-3 ........... {                       {                 {
