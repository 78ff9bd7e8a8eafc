% Local stresses at a nozzle in a spherical shell or formed head by WRC
% Bulletin 107: the sums of the membrane and bending stresses of P, M1 and
% M2 at each point, the pressure stress and the total stress.


 {
 {                                          Stresses in {
                                     Au        Bu        Cu        Du
                                     Al        Bl        Cl        Dl
 Membrane sum                        {         {         {         {
                                     {         {         {         {
 Bending sum                         {         {         {         {
                                     {         {         {         {
 Pressure stress                     {         {         {         {
                                     {         {         {         {
 Total = membrane sum + bending sum + pressure stress:
 {
 Total stress                        {         {         {         {
                                     {         {         {         {
                                                                 Page {  of {
